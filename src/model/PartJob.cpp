// SPDX-License-Identifier: GPL-3.0-or-later
// Construction of a part job.
#include "model/PartJob.h"

#include "model/Evaluator.h"

namespace frustik {

PartJob::PartJob(Ui& ui_) : ui(ui_)
{
    CadCalc1.Parser = EvaluateValue;
}

} // namespace frustik
