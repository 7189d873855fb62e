// A model header that reaches up into the application: the layer check must refuse it.
#pragma once

#include "app/Workspace.h"
