// The window "Iesirea programului": what the program being debugged writes on
// its terminal, and the student's typing, which goes to the program (its
// terminal echoes it back here).
#pragma once

#include <final/final.h>

#include <functional>
#include <string>
#include <vector>

class TProgramOutput : public finalcut::FDialog {
public:
    using TypeHandler = std::function<void(const std::string&)>;

    // A window over the lower part of parent; typed text goes to onType.
    TProgramOutput(finalcut::FWidget* parent, TypeHandler onType);

    // Accessors
    finalcut::FString getClassName() const override { return "TProgramOutput"; }

    // Methods
    // Adds the program's output (line ends as a terminal writes them).
    void append(const std::string& output);
    void clearText();

    // Event handlers
    void onKeyPress(finalcut::FKeyEvent* event) override;
    // Closing hides the window: it lives as long as the application.
    void onClose(finalcut::FCloseEvent* event) override;

private:
    void draw() override;

    std::vector<std::string> lines_{std::string()};
    TypeHandler onType_;
};
