// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculation, the developers and the writers work on: part, solution, state, form,
// drawings, 3D model, Ui and clock. The application's Workspace is one of these.
#pragma once

#include <chrono>
#include <functional>

#include "util/Ui.h"
#include "drawing/CadDraw.h"
#include "drawing/CadCalc.h"
#include "model/Form.h"
#include "model/Model.h"
#include "model/PlateModel.h"
#include "model/PipePart.h"
#include "model/PartModel3D.h"

namespace frustik {

class PartJob {
public:
    explicit PartJob(Ui& ui);
    PartJob(const PartJob&) = delete;
    PartJob& operator=(const PartJob&) = delete;

    ConeDefinition Cone;
    ConeSolution Solution;
    AppState State;
    FormState Form;
    PlateState Plate;
    PipeParts Pipe; // the third input tab

    TCadDraw CadDraw1; // flat pattern ("Flat Shape")
    TCadDraw CadDraw2; // sheet layout ("Sheet")
    TCadCalc CadCalc1;
    PartModel3D Model3D;

    Ui& ui;

    // The wall clock, replaceable so that dated output (PDF creation dates) is reproducible.
    std::function<std::chrono::system_clock::time_point()> Clock =
        [] { return std::chrono::system_clock::now(); };
};

} // namespace frustik
