// Help on the window's kind, help on the word under the cursor, the information box.
#include "teditor_app.h"

void TEditorApp::Info1() {}

void TEditorApp::Info2() {}

void TEditorApp::Info3() {}
