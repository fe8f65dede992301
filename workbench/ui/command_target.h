// What the menus, the status line and the keys hand their commands to: the
// widgets are given it when they are made and never look for it themselves.
#pragma once

class TCommandTarget {
public:
    // Whether the command may run now (its menu item is not greyed).
    virtual bool commandEnabled(int command) const = 0;
    // Runs the command if it is enabled.
    virtual void postCommand(int command) = 0;

protected:
    ~TCommandTarget() = default;
};
