#pragma once
// What assistive technology (a screen reader, over AT-SPI on Linux) is told about the window
// beyond what Qt tells by itself: that TForm1, a plain QWidget, is an application window, and
// that a Panel is a panel (Qt would call a QFrame a "frame", which screen readers take for a
// window of its own). Names, tooltips and texts come from the controls themselves.

// Installs the roles above for every window created afterwards; calling it again does nothing.
void InstallAccessibleRoles();
