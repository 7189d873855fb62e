// SPDX-License-Identifier: GPL-3.0-or-later
// The part model and the form as JSON, for frustik-cli --json.
#pragma once

#include <nlohmann/json.hpp>

namespace frustik {

class Workspace;

nlohmann::ordered_json ModelToJson(const Workspace& ws);
// Every edit and spin box by control name, with its text.
nlohmann::ordered_json FieldsToJson(Workspace& ws);
nlohmann::ordered_json LabelsToJson(const Workspace& ws);

} // namespace frustik
