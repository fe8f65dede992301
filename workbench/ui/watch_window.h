// The window "Urmarire": one row per watched expression with its value; the
// values that changed at the last stop stand out.
#pragma once

#include <final/final.h>

#include <string>
#include <vector>

struct WatchRow {
    std::string expression;
    std::string value;
    bool changed = false;
};

class TWatchWindow : public finalcut::FDialog {
public:
    explicit TWatchWindow(finalcut::FWidget* parent);

    // Accessors
    finalcut::FString getClassName() const override { return "TWatchWindow"; }

    // Mutators
    void setRows(const std::vector<WatchRow>& rows);

    // Event handlers
    void onKeyPress(finalcut::FKeyEvent* event) override;
    // Closing hides the window: the watches stay for the next look.
    void onClose(finalcut::FCloseEvent* event) override;

private:
    void draw() override;

    std::vector<WatchRow> rows_{};
};
