#pragma once

#include <memory>

// Holds the busy cursor up while the caller keeps the reference. The last release
// gives back the cursor shown before, however the caller's scope is left (return or
// exception); uses nest, the outermost one leaving the cursor as it found it.
class ISmartCursor {
public:
    virtual ~ISmartCursor() = default;
};

class TSmartCursor : public ISmartCursor {
public:
    // The hourglass over every window until the returned reference goes. Without a
    // graphical application nothing changes.
    [[nodiscard]] static std::shared_ptr<ISmartCursor> HourGlass();

    ~TSmartCursor() override;
    TSmartCursor(const TSmartCursor&) = delete;
    TSmartCursor& operator=(const TSmartCursor&) = delete;

private:
    TSmartCursor();

    bool FShown = false;
};
