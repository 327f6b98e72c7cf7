#pragma once
// Shows the busy cursor for its scope (through Qt's override cursor) and puts
// the previous one back when it ends or when Restore is called.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    // Shows the previous cursor again; later calls do nothing.
    void Restore();

private:
    bool shown_ = false;
};
