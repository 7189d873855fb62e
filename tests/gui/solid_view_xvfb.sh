#!/usr/bin/env bash
# The 3D view's widget tests on a real X display (Xvfb, Mesa's software OpenGL), where the
# offscreen platform cannot go: without FRUSTIK_OPENGL the view must stay painted, with it the
# OpenGL view must draw the part and take the mouse.
# Usage: solid_view_xvfb.sh FRUSTIK_GUI_TESTS
set -euo pipefail
tests="$1"
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_lib.sh"
xvfb_need Xvfb xdotool
work="$(mktemp -d)"
trap 'kill ${xvfb_pid:-} 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
xvfb_start "$work" 1400x900x24 +extension GLX
export QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1
unset FRUSTIK_NO_OPENGL FRUSTIK_OPENGL

echo "== software OpenGL only: the painted view"
FRUSTIK_TEST_EXPECT_VIEW=painted "$tests" --gtest_filter='SolidViewTest.*:OpenGLCheck.*'
echo "== FRUSTIK_OPENGL=1: the OpenGL view"
FRUSTIK_OPENGL=1 FRUSTIK_TEST_EXPECT_VIEW=opengl "$tests" \
  --gtest_filter='SolidViewTest.ChosenView*:SolidViewTest.Drag*:SolidViewTest.EachKindOfPartIsPaintedWithItsRims'
echo "== FRUSTIK_NO_OPENGL=1 wins over FRUSTIK_OPENGL=1"
FRUSTIK_NO_OPENGL=1 FRUSTIK_OPENGL=1 FRUSTIK_TEST_EXPECT_VIEW=painted "$tests" \
  --gtest_filter='SolidViewTest.ChosenView*'
