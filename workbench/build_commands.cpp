// Translate, compile and execute the file of the current window.
#include "teditor_app.h"

void TEditorApp::Test1() {}

void TEditorApp::Test2() {}

void TEditorApp::Test3() {}
