// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation driver of the third input tab (pipe work) and the elbow's result band.
#pragma once

namespace frustik {

class Workspace;

// Result code of a pipe part whose inputs were refused (the status line says which field).
inline constexpr int kPipeInputsRefused = 4;

// The pipe tab's driver, called by `Calculate`: 0 finished, 1 not enough dimensions,
// 3 an unreadable field, 4 inputs refused.
int CalculatePipePart(Workspace& ws);
// Reads PipeThickness and PipeThicknessRef into the model; false (after a message box) when
// the thickness is unreadable or negative.
bool ReadPipePlate(Workspace& ws);
// Reads the elbow fields into the model; false (after a message box) when one is unreadable.
bool ReadElbowInputs(Workspace& ws);
void ShowElbowPanel(Workspace& ws);
// Reads the branch pipe fields into the model; false (after a message box) when one is
// unreadable. An empty Branch Angle reads as 90 (a tee). Takes the plate read by
// ReadPipePlate and the fit.
bool ReadBranchInputs(Workspace& ws);
// The branch pipe's results into its band: CrotchLength, HeelLength (the label it shares
// with the elbow), HoleLength, HoleWidth and both ordinate tables in OrdinateTable.
void ShowBranchPanel(Workspace& ws);
void ClearBranchLabels(Workspace& ws);
// Shows the inputs and hint of the part chosen in PipePart, hides the other's.
void ShowPipePartInputs(Workspace& ws);
void ClearElbowLabels(Workspace& ws);
// Empties the fields of the pipe tab (Clear Data).
void ClearPipeFields(Workspace& ws);

} // namespace frustik
