// The test binary's one QApplication: the same helper the platform tests use.
#include "../platform/qt_app.cpp"
