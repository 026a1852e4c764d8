#pragma once

#include <QString>

#include <functional>
#include <memory>

// The code of the option tree's root, the parent of every top-level option.
inline constexpr char OptionsRootCode[] = "B13599C21516";

// A cursor over the built-in option catalogue (the rights tree), level by level.
class IProfileOptions {
public:
    virtual ~IProfileOptions() = default;
    // The next option of the current level as "code;admin enabled;admin visible;user
    // enabled;user visible;observer enabled;observer visible;caption" with the caption
    // in the named language; "EOF" after the last option (and on every later call).
    virtual QString GetNext(const QString& ALanguage) = 0;
    // Whether the option GetNext returned last on this level has children.
    virtual bool CurrentHasChilds() const = 0;
    // The children of the option returned last become the current level.
    virtual void GoDownLevel() = 0;
    // Back to the parent level, after the option whose children were read.
    virtual void ReturnUpLevel() = 0;
    // The number of options of the current level.
    virtual int Count() const = 0;
};

// Makes a fresh cursor standing before the first top-level option.
using TInstantiateOptions = std::function<std::unique_ptr<IProfileOptions>()>;
