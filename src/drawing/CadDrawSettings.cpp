// SPDX-License-Identifier: GPL-3.0-or-later
// TSettings: creation defaults, checked setters and Assign.
#include "drawing/CadDrawSettings.h"

#include <cmath>

namespace frustik {

TSettings::TSettings()
{
    visible_layer.fill(true);
    for (int w = 1; w <= 4; ++w) {
        x_plot_origin[w] = 10.0f;
        y_plot_origin[w] = 10.0f;
        view_height[w] = 10.0f;
        xscale[w] = 1.0;
        yscale[w] = -1.0;
    }
    arc_view[1] = {{1, 0, 0, 0, 1, 0, 0, 0, 1}, true};  // XY (top)
    arc_view[2] = {{1, 0, 0, 0, 0, 1, 0, -1, 0}, true}; // XZ (front)
    arc_view[3] = {{0, 1, 0, 0, 0, 1, 1, 0, 0}, true};  // YZ (side)
    arc_view[4] = {{}, true};                            // never set by any command
    Draw_Pen = std::make_shared<TBrush>(TBrush{0xFF00FF00u});
    solid_brush = std::make_shared<TBrush>(TBrush{0xFF00FFFFu});
}

void TSettings::SetFontFamily(const std::string& family)
{
    FFontFamily = family;
    SetFontSize(FFontSize);
}

void TSettings::SetFontSize(float size)
{
    FFontSize = (size >= 1.0f && size <= 100.0f) ? size : 10.0f;
}

void TSettings::SetPenWidth(float width)
{
    if (!std::isfinite(width)) {
        width = 1.0f;
    }
    FPenWidth = width < 1.0f ? 1.0f : (width > 5.0f ? 5.0f : width);
}

// Fonts, pen width, extents, plane matrices, last heights, redraw mode, chain tolerance and
// the printing and file fields stay as they are: Assign carries the view and picking state
// from one drawing to another, not its document.
void TSettings::Assign(const TSettings& source)
{
    if (&source == this) {
        return;
    }
    Draw_Pen = source.Draw_Pen;
    solid_brush = source.solid_brush;
    current_view = source.current_view;
    pick_filter = source.pick_filter;
    pick_tolerance = source.pick_tolerance;
    current_layer = source.current_layer;
    CurrentColor = source.CurrentColor;
    cdl_filename = source.cdl_filename;
    for (int v = 1; v <= 4; ++v) {
        arc_view[v].defined = source.arc_view[v].defined;
    }
    print_monochrome = source.print_monochrome;
    current_plot_window = source.current_plot_window;
    visible_layer = source.visible_layer;
    for (int w = 1; w <= 4; ++w) {
        xscale[w] = source.xscale[w];
        yscale[w] = source.yscale[w];
        x_plot_origin[w] = source.x_plot_origin[w];
        y_plot_origin[w] = source.y_plot_origin[w];
        view_height[w] = source.view_height[w];
        screen_center_x[w] = source.screen_center_x[w];
        screen_center_y[w] = source.screen_center_y[w];
        last_screen_center_x[w] = source.last_screen_center_x[w];
        last_screen_center_y[w] = source.last_screen_center_y[w];
    }
    view_x = source.view_x;
    view_y = source.view_y;
    view_z = source.view_z;
    old_view_x = source.old_view_x;
    old_view_y = source.old_view_y;
    old_view_z = source.old_view_z;
    mouse_pan = source.mouse_pan;
    metric_machine = source.metric_machine;
    draw_axis_flag = source.draw_axis_flag;
    linearcs = source.linearcs;
    pick1 = false;
    intersection_element1 = false;
    intersection_element2 = false;
    abort2 = false;
    pan_flag = false;
    pick_flag = false;
    type_of_pick = 0;
}

} // namespace frustik
