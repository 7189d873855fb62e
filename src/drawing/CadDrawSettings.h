// SPDX-License-Identifier: GPL-3.0-or-later
// TSettings: the drawing state of one TCadDraw (defaults, views, extents, layers, picking, printing).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace frustik {

using TAlphaColor = uint32_t;

// A brush the settings share with whoever assigns them (text colour, default pen).
struct TBrush {
    TAlphaColor Color = 0;
};

// One arc plane: a local point (u, v, w) maps to (m0 u + m3 v + m6 w, m1 u + m4 v + m7 w,
// m2 u + m5 v + m8 w).
struct TArcView {
    std::array<double, 9> m{};
    bool defined = false;
};

struct TPointF {
    float x = 0.0f;
    float y = 0.0f;
};

// Per-view arrays are indexed by the plot window 1..4; element 0 is never used, so that
// every reader can index them with the plot window number as it stands.
template <typename T>
using TViewArray = std::array<T, 5>;

class TSettings {
public:
    TSettings();

    // Copies the view and picking state of another record (see the .cpp for what is left).
    void Assign(const TSettings& source);

    const std::string& FontFamily() const { return FFontFamily; }
    void SetFontFamily(const std::string& family);
    float FontSize() const { return FFontSize; }
    void SetFontSize(float size);
    float PenWidth() const { return FPenWidth; }
    void SetPenWidth(float width);

    bool pick1 = false;
    bool intersection_element1 = false;
    bool intersection_element2 = false;
    bool mouse_pan = true;
    float Mouse_x = 0.0f;
    float Mouse_y = 0.0f;
    std::array<bool, 255> visible_layer{};
    bool flash_flag = false;
    bool print_monochrome = false;
    bool print_on = false;
    double coff_ax = 1, coff_bx = 0, coff_cx = 0;
    double coff_ay = 0, coff_by = 1, coff_cy = 0;
    double coff_az = 0, coff_bz = 0, coff_cz = 1;
    bool clipboard_on = false;
    bool merge_cad = false;
    int32_t cad_type = 0;
    TViewArray<float> x_plot_origin{};
    TViewArray<float> y_plot_origin{};
    TViewArray<double> screen_center_x{};
    TViewArray<double> screen_center_y{};
    TViewArray<double> last_screen_center_x{};
    TViewArray<double> last_screen_center_y{};
    TViewArray<float> view_height{};
    TViewArray<float> last_view_height{};
    TViewArray<double> xscale{};
    TViewArray<double> yscale{};
    int32_t current_plot_window = 1;
    TAlphaColor CurrentColor = 0xFF32CD32u;
    int32_t current_linetype = 0;
    int32_t current_layer = 1;
    double view_x = -70.0, view_y = 0.0, view_z = -20.0;
    int32_t pick_filter = 0;
    double min_x = 0, min_y = 0, min_z = 0, max_x = 0, max_y = 0, max_z = 0;
    std::string cdl_filename;
    TViewArray<TArcView> arc_view{};
    bool abort2 = false;
    TPointF begin_point;
    TPointF end_point;
    bool pan_flag = false;
    bool dynamic_rotate_flag = false;
    double old_view_x = -70.0, old_view_y = 0.0, old_view_z = -20.0;
    bool pick_flag = false;
    int32_t type_of_pick = 0;
    double pick_tolerance = 6.0;
    int32_t current_view = 1;
    bool metric_machine = false;
    bool draw_axis_flag = false;
    std::shared_ptr<TBrush> Draw_Pen;
    std::shared_ptr<TBrush> solid_brush;
    bool anti_alias = false;
    bool linearcs = false;
    int32_t redraw_mode = 1;
    double ChainTolerance = 0.0001;
    float print_stroke_width = 1.0f;
    int32_t number_unit = 0;

    // True when the layer number lies in 0..254 and that layer is shown.
    bool LayerVisible(int32_t layer) const
    {
        return layer >= 0 && layer <= 254 && visible_layer[static_cast<size_t>(layer)];
    }

private:
    std::string FFontFamily = "Tahoma";
    float FFontSize = 10.0f;
    float FPenWidth = 1.0f;
};

} // namespace frustik
