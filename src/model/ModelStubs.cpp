// SPDX-License-Identifier: GPL-3.0-or-later
// Placeholder bodies until the calculation lands.
#include "model/Driver.h"
#include "model/Evaluator.h"
#include "model/Input.h"
#include "model/ResultPanels.h"
#include "model/Solver.h"

namespace frustik {

EvalResult Evaluate(std::string_view) { return {}; }
double EvaluateValue(std::string_view) { return 0; }
std::string NormalizeDecimalText(const Workspace&, const std::string& text) { return text; }
bool ReadField(Workspace&, Edit&, float& value) { value = 0; return true; }
float ReadFieldLive(Workspace&, Edit&) { return 0; }
bool ReadInputs(Workspace&) { return true; }
int ReadBendsPerCorner(Workspace&) { return 4; }
void SetBendsPerCorner(Workspace&, int) {}
int BendCount(const Workspace&) { return 0; }
void ColourField(Edit&, bool) {}
void OnFieldChange(Workspace&, Edit&) {}
void ClearData(Workspace&) {}
void AssignFieldTags(Workspace&) {}
void ClearResultLabels(Workspace&) {}
void HideResultPanels(Workspace&) {}
void ShowResultPanels(Workspace&) {}
void ShowSeamBand(Workspace&, bool) {}
void ShowBendAngle(Workspace&) {}
bool SolveConeDimensions(Workspace&) { return false; }
void SolveMissingDimension(Workspace&) {}
void ApplyEllipseEquivalents(Workspace&) {}
bool TaperTest(Workspace&) { return false; }
bool SolveRegularCone(Workspace&) { return false; }
bool SolveCylinder(Workspace&) { return false; }
int Calculate(Workspace&) { return 0; }
int CalculateCone(Workspace&) { return 0; }
int CalculateSquare(Workspace&) { return 0; }
void ClearViews(Workspace&) {}
void FillInSolvedFields(Workspace&) {}

} // namespace frustik
