// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and validating the input fields, the change handler and Clear Data.
#include "model/Input.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "model/Evaluator.h"
#include "model/Plate.h"
#include "model/ResultPanels.h"
#include "model/Status.h"
#include "model/Units.h"
#include "model/PartJob.h"

namespace frustik {

namespace {

enum FieldTag {
    tagHeight = 1,
    tagTopDiameter = 2,
    tagTopAngle = 3,
    tagBottomDiameter = 4,
    tagBottomAngle = 5,
    tagTopEllipseWidth = 7,
    tagBottomEllipseWidth = 8,
    tagSideLength = 9,
    tagSideAngle = 10,
    tagXClearance = 11,
    tagYClearance = 12,
    tagSheetWidth = 13,
    tagSheetHeight = 14,
    tagOverlap = 15,
    tagSquareWidth = 16,
    tagSquareLength = 17,
    tagTopXShift = 18,
    tagSquareTopYShift = 19,
    tagSquareTopAngle = 20,
};

// The fields show the locale's decimal separator, but the evaluator reads only "." (so
// that expressions mean the same on every system): a comma is read as the decimal point.
EvalResult EvaluateFieldText(const PartJob& ws, std::string text)
{
    if (ws.State.DecimalSeparator == ',')
        std::replace(text.begin(), text.end(), ',', '.');
    EvalResult r = Evaluate(text);
    // A value beyond the model's 32-bit floats is an arithmetic failure like 1/0.
    if (IsNumber(r.code) && std::fabs(r.value) > std::numeric_limits<float>::max()) {
        r.value = 0;
        r.code = MathErrorOf(r.code);
    }
    return r;
}

std::string FieldName(PartJob& ws, const Edit& field)
{
    return std::string(FieldCaption(ws.Form.NameOf(field)));
}

// Leaves the refused text in its field, selected and focused, so the user can correct it.
void MarkForCorrection(PartJob& ws, Edit& field)
{
    field.selectAll = true;
    const std::string_view name = ws.Form.NameOf(field);
    if (!name.empty())
        ws.Form.FocusedControl = std::string(name);
}

// The live evaluation: an empty text is 0; unreadable text is reported and reads as 0.
// `readable` tells the caller whether the text may be rewritten.
float EvaluateLive(PartJob& ws, Edit& field, bool* readable = nullptr)
{
    const std::string text = field.text.empty() ? std::string("0") : field.text;
    const EvalResult r = EvaluateFieldText(ws, text);
    const bool ok = !(r.code == EvalCode::SyntaxError || r.code == EvalCode::ValueMathError);
    if (!ok) {
        ws.ui.ShowMessageBox("Bad Number in " + FieldName(ws, field), field.text, MessageKind::WarningOk);
        MarkForCorrection(ws, field);
    }
    if (readable)
        *readable = ok;
    return static_cast<float>(r.value);
}

bool IsTiltAngleTag(int tag)
{
    return tag == tagTopAngle || tag == tagBottomAngle || tag == tagSquareTopAngle;
}

float ClampLive(const Edit& field, float v)
{
    if (IsTiltAngleTag(field.tag))
        return std::clamp(v, -30.0f, 30.0f);
    if (v < 0.01f && v != 0)
        return 0.01f;
    return v;
}

bool ReadAngle(PartJob& ws, Edit& field, float& target)
{
    return ReadField(ws, field, target);
}

// The five cone dimensions: a field that shows what the last calculation solved is an
// output, so it counts as not given; only what the user typed is read.
bool ReadDimension(PartJob& ws, Edit& field, float& target, bool length)
{
    if (field.ShowsSolvedValue()) {
        target = 0;
        return true;
    }
    return length ? ReadLength(ws, field, target) : ReadAngle(ws, field, target);
}

bool IsBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

} // namespace

bool ReadLength(PartJob& ws, Edit& field, float& target)
{
    float v = 0;
    if (!ReadField(ws, field, v))
        return false;
    target = ToInches(ws, v);
    return true;
}

std::string NormalizeDecimalText(const PartJob& ws, const std::string& text)
{
    std::string s = text;
    if (ws.State.DecimalSeparator == ',')
        std::replace(s.begin(), s.end(), '.', ',');
    else if (ws.State.DecimalSeparator == '.')
        std::replace(s.begin(), s.end(), ',', '.');
    return s;
}

bool ReadField(PartJob& ws, Edit& field, float& value)
{
    field.text = NormalizeDecimalText(ws, field.text);
    const EvalResult r = EvaluateFieldText(ws, field.text);
    value = static_cast<float>(r.value);
    if (r.code == EvalCode::Product)
        field.text = FormatNumber(ws, r.value);
    if (r.code == EvalCode::SyntaxError) {
        ws.ui.ShowMessageBox("Bad number in " + FieldName(ws, field), field.text, MessageKind::WarningOk);
        MarkForCorrection(ws, field);
        return false;
    }
    return true;
}

float ReadFieldLive(PartJob& ws, Edit& field)
{
    return ClampLive(field, EvaluateLive(ws, field));
}

bool ReadInputs(PartJob& ws)
{
    FormState& f = ws.Form;
    ConeDefinition& c = ws.Cone;
    if (!ReadAngle(ws, f.ConeTopAngle, c.TopAngle) || !ReadAngle(ws, f.BottomAngle, c.BottomAngle))
        return false;
    if (!ReadDimension(ws, f.ConeTopDiameter, c.TopDiameter, true) ||
        !ReadDimension(ws, f.ConeBottomDiameter, c.BottomDiameter, true) ||
        !ReadDimension(ws, f.ConeHeight, c.Height, true) ||
        !ReadLength(ws, f.ConeTopXShift, c.TopShift))
        return false;
    if (!ReadDimension(ws, f.SideAngle, c.SideAngle, false) ||
        !ReadDimension(ws, f.SideLength, c.SideLength, true))
        return false;
    if (!ReadLength(ws, f.TopEllipseWidth, c.TopEllipseWidth) ||
        !ReadLength(ws, f.BottomEllipseWidth, c.BottomEllipseWidth))
        return false;
    float overlap = 0;
    if (!ReadField(ws, f.Overlap, overlap))
        return false;
    c.HalfOverlap = ToInches(ws, overlap / 2);
    if (!ReadLength(ws, f.SheetWidth, c.SheetWidth) ||
        !ReadLength(ws, f.SheetHeight, c.SheetHeight) ||
        !ReadLength(ws, f.XClearenceEdit, c.XClearance) ||
        !ReadLength(ws, f.YClearenceEdit, c.YClearance))
        return false;
    if (!ReadLength(ws, f.TopCutWidthEdit, c.TopCutWidth) ||
        !ReadLength(ws, f.BottomCutWidthEdit, c.BottomCutWidth))
        return false;
    if (!ReadLength(ws, f.SquareWidth, c.SquareWidth))
        return false;
    if (IsBlank(f.SquareLength.text))
        c.SquareLength = c.SquareWidth;
    else if (!ReadLength(ws, f.SquareLength, c.SquareLength))
        return false;
    if (!ReadAngle(ws, f.SquareTopAngle, c.SquareTopAngle) ||
        !ReadLength(ws, f.SquareTopXShift, c.SquareTopXShift) ||
        !ReadLength(ws, f.SquareTopYShift, c.SquareTopYShift) ||
        !ReadLength(ws, f.SquareHeight, c.SquareHeight) ||
        !ReadLength(ws, f.SquareTopDiameter, c.SquareTopDiameter))
        return false;
    const double seam = f.SeamSpinBox.value;
    c.SeamAngle = std::isfinite(seam) ? static_cast<float>(std::clamp(seam, -1e6, 1e6)) : 0.0f;
    c.BendsPerCorner = ReadBendsPerCorner(ws);
    return true;
}

int ReadBendsPerCorner(PartJob& ws)
{
    const double v = std::nearbyint(EvaluateValue(ws.Form.BendsEdit.text));
    return static_cast<int>(std::clamp(v, 4.0, 10.0));
}

void SetBendsPerCorner(PartJob& ws, int n)
{
    n = std::clamp(n, 4, 10);
    ws.Form.BendsEdit.text = std::to_string(n);
    ws.Cone.BendsPerCorner = n;
}

int BendCount(const PartJob& ws)
{
    const double v = ws.Form.BendSpinBox.value;
    if (!(v >= 4))
        return 0;
    return static_cast<int>(std::min(v, 1e6));
}

int ReadSegmentCount(const PartJob& ws)
{
    const double v = ws.Form.NumSegments.value;
    if (!(v >= 1))
        return 1;
    return static_cast<int>(std::min(v, 12.0));
}

void ColourField(Edit& field, bool given) { field.color = given ? claBlack : claBlue; }

void OnFieldChange(PartJob& ws, Edit& field)
{
    if (ws.State.Updating)
        return;
    SetStatus(ws, "");
    ConeDefinition& c = ws.Cone;
    const int tag = field.tag;
    if (tag == tagSquareTopAngle || tag < tagHeight || tag > tagSquareTopAngle || tag == 6)
        return;
    // A solved value on display is an output; leaving its field changes nothing.
    if (field.ShowsSolvedValue())
        return;
    // An empty field stays empty: it means "not given" (and, for the bottom length, a square
    // bottom), which a rewritten "0" would turn into a typed zero.
    const bool blank = IsBlank(field.text);
    bool readable = true;
    if (tag == tagBottomAngle || tag == tagSideAngle) {
        const float v = EvaluateLive(ws, field, &readable);
        (tag == tagBottomAngle ? c.BottomAngle : c.SideAngle) = v;
        if (readable && !blank)
            field.text = FormatNumber(ws, v);
        return;
    }
    float v = EvaluateLive(ws, field, &readable);
    if (readable)
        v = ClampLive(field, v);
    const float inches = ToInches(ws, v);
    // Unreadable text stays in the field for the user to correct.
    bool rewrite = readable && !blank;
    switch (tag) {
    case tagHeight: SetHeight(ws, inches); break;
    case tagTopDiameter: SetTopDiameter(ws, inches); break;
    case tagTopAngle:
        SetTopAngle(ws, v);
        if (rewrite)
            field.text = FormatNumber(ws, GetTopAngle(ws));
        return;
    case tagBottomDiameter: c.BottomDiameter = inches; break;
    case tagTopEllipseWidth: c.TopEllipseWidth = inches; break;
    case tagBottomEllipseWidth: c.BottomEllipseWidth = inches; break;
    case tagSideLength: c.SideLength = inches; break;
    case tagXClearance: c.XClearance = inches; rewrite = false; break;
    case tagYClearance: c.YClearance = inches; rewrite = false; break;
    case tagSheetWidth: c.SheetWidth = inches; rewrite = false; break;
    case tagSheetHeight: c.SheetHeight = inches; rewrite = false; break;
    case tagOverlap: c.HalfOverlap = inches / 2; rewrite = false; break;
    case tagSquareWidth: c.SquareWidth = inches; break;
    case tagSquareLength: c.SquareLength = blank ? c.SquareWidth : inches; break;
    // Both top-shift fields share this tag; the Cone tab's shift is read again in full by
    // every calculation, so only the Square tab's value is kept current here.
    case tagTopXShift: c.SquareTopXShift = inches; break;
    case tagSquareTopYShift: c.SquareTopYShift = inches; break;
    default: return;
    }
    if (rewrite)
        field.text = FormatNumber(ws, v);
}

void AssignFieldTags(PartJob& ws)
{
    FormState& f = ws.Form;
    const std::pair<Edit*, int> tags[] = {
        {&f.ConeHeight, tagHeight},
        {&f.SquareHeight, tagHeight},
        {&f.ConeTopDiameter, tagTopDiameter},
        {&f.SquareTopDiameter, tagTopDiameter},
        {&f.ConeTopAngle, tagTopAngle},
        {&f.ConeBottomDiameter, tagBottomDiameter},
        {&f.BottomAngle, tagBottomAngle},
        {&f.TopEllipseWidth, tagTopEllipseWidth},
        {&f.BottomEllipseWidth, tagBottomEllipseWidth},
        {&f.SideLength, tagSideLength},
        {&f.SideAngle, tagSideAngle},
        {&f.XClearenceEdit, tagXClearance},
        {&f.YClearenceEdit, tagYClearance},
        {&f.SheetWidth, tagSheetWidth},
        {&f.SheetHeight, tagSheetHeight},
        {&f.Overlap, tagOverlap},
        {&f.SquareWidth, tagSquareWidth},
        {&f.SquareLength, tagSquareLength},
        {&f.ConeTopXShift, tagTopXShift},
        {&f.SquareTopXShift, tagTopXShift},
        {&f.SquareTopYShift, tagSquareTopYShift},
        {&f.SquareTopAngle, tagSquareTopAngle},
    };
    for (const auto& [field, tag] : tags)
        field->tag = tag;
}

} // namespace frustik
