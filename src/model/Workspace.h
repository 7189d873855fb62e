// SPDX-License-Identifier: GPL-3.0-or-later
// The one model of the process as an object: part, solution, state, form, drawings, Ui.
#pragma once

#include <chrono>
#include <functional>

#include "app/Ui.h"
#include "drawing/CadDraw.h"
#include "geometry/CadCalc.h"
#include "model/Form.h"
#include "model/Model.h"
#include "model/PlateModel.h"
#include "model/PipePart.h"
#include "view3d/PartModel3D.h"

namespace frustik {

class Workspace {
public:
    explicit Workspace(Ui& ui);
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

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
