// The one QApplication of the test binary: tests that draw, measure text or show
// widgets call EnsureGuiApp() first. Without a display it runs on Qt's offscreen
// platform.
#pragma once

void EnsureGuiApp();

// The class library's application on that QApplication (Application->Initialize), for
// tests of controls and forms.
void EnsureApplication();
// True on a real window system (xcb under Xvfb), where windows activate and take the
// focus as they do for a user; the offscreen platform activates every window.
bool HasWindowSystem();
