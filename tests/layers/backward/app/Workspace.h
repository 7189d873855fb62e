// The application layer of the fixture; including the model from here is allowed.
#pragma once

#include "model/Part.h"
