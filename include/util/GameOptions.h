#pragma once
// The user's settings: typed options with a current, previous and default
// value, a change callback and a veto guard, registered in a fixed order with
// one registry that loads and saves them in the profile section "Options".
#include <array>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>

#include "src/Units/OptionalRules.h"
#include "src/util/Log.h"

namespace GameOptions {

// Stored as plain integers; a profile may hold any value, which the callbacks
// normalise.
enum ToolBarTypeValue : int {
    ToolBarNone = 0,
    ToolBarSmall = 3,
    ToolBarMedium = 4,
    ToolBarLarge = 5
};
enum ToolBarCategoryValue : int {
    ToolBarStaticAll = -1,
    ToolBarAll = 0,
    ToolBarUnit = 1,
    ToolBarCombat = 2,
    ToolBarReport = 4,
    ToolBarMap = 5,
    ToolBarHighlight = 6,
};
enum CursorSizeValue : int { CursorSmall = 0, CursorStandard = 1, CursorLarge = 2 };
enum ZoomLevel : int {
    Zoom2DExtremeOut = 0,
    Zoom2DOut = 1,
    Zoom2DNormal = 2,
    Zoom3DOut = 3,
    Zoom3DNormal = 4,
};
enum HexInfoPosition : int { HexInfoLeft = 0, HexInfoRight = 1, HexInfoTop = 2, HexInfoBottom = 3 };
enum Units2DValue : int { UnitsNato = 0, UnitsAlternative = 1, UnitsBlock = 2 };

inline constexpr const char* ProfileSection = "Options";

class SerializedOptionBase {
public:
    explicit SerializedOptionBase(const char* key) : key_(key) {}
    virtual ~SerializedOptionBase() = default;
    SerializedOptionBase(const SerializedOptionBase&) = delete;
    SerializedOptionBase& operator=(const SerializedOptionBase&) = delete;

    // Applies the option: runs its change callback.
    virtual void Register() = 0;
    virtual void ResetToDefault() = 0;
    // Drops the change callback (its owner is going away).
    virtual void DetachCallback() = 0;

    // The registry's view: the value as the profile stores it.
    virtual int StoredValue() const = 0;
    virtual int StoredDefault() const = 0;
    // Takes a stored value without the guard; the previous value stays.
    virtual void LoadStored(int value) = 0;

    const char* Key() const { return key_; }

protected:
    // Logs a callback that threw; the option keeps its value.
    void ReportCallbackFailure(const std::string& function) const;

private:
    const char* key_;
};

template <typename T> struct OptionTypeName;
template <> struct OptionTypeName<bool> { static constexpr const char* text = "bool"; };
template <> struct OptionTypeName<int> { static constexpr const char* text = "int"; };
#define GARVESSA_OPTION_ENUM_NAME(E)                                                               \
    template <> struct OptionTypeName<E> { static constexpr const char* text = "enum " #E; };
GARVESSA_OPTION_ENUM_NAME(ToolBarTypeValue)
GARVESSA_OPTION_ENUM_NAME(ToolBarCategoryValue)
GARVESSA_OPTION_ENUM_NAME(CursorSizeValue)
GARVESSA_OPTION_ENUM_NAME(ZoomLevel)
GARVESSA_OPTION_ENUM_NAME(HexInfoPosition)
GARVESSA_OPTION_ENUM_NAME(Units2DValue)
#undef GARVESSA_OPTION_ENUM_NAME

template <typename T, int N = 1> class TypedOption : public SerializedOptionBase {
public:
    // (previous, new, first): first is true until the option has been applied once.
    using Callback = std::function<void(T previous, T value, bool first)>;
    // False vetoes a change.
    using Guard = std::function<bool()>;

    TypedOption(const char* key, T defaultValue)
        : SerializedOptionBase(key), value_(defaultValue), previous_(defaultValue),
          default_(defaultValue) {}

    void SetOnChange(Callback onChange) {
        std::lock_guard<std::recursive_mutex> lock(lock_);
        onChange_ = std::move(onChange);
    }
    void SetGuard(Guard guard) {
        std::lock_guard<std::recursive_mutex> lock(lock_);
        guard_ = std::move(guard);
    }

    // Without a callback nothing happens and the option stays unapplied.
    void Register() override {
        std::lock_guard<std::recursive_mutex> lock(lock_);
        if (!onChange_)
            return;
        const bool first = !applied_;
        try {
            onChange_(previous_, value_, first);
        } catch (...) {
            ReportCallbackFailure(std::string("GameOptions::TypedOption<") +
                                  OptionTypeName<T>::text + "," + std::to_string(N) +
                                  ">::Register");
        }
        applied_ = true;
    }

    // Applies the value even when it equals the current one; false when vetoed.
    bool Set(T value) {
        std::lock_guard<std::recursive_mutex> lock(lock_);
        if (guard_ && !guard_())
            return false;
        previous_ = value_;
        value_ = value;
        Register();
        return true;
    }

    T Get() const {
        std::lock_guard<std::recursive_mutex> lock(lock_);
        return value_;
    }
    T Previous() const {
        std::lock_guard<std::recursive_mutex> lock(lock_);
        return previous_;
    }
    T Default() const { return default_; }
    bool Applied() const {
        std::lock_guard<std::recursive_mutex> lock(lock_);
        return applied_;
    }

    void ResetToDefault() override { Set(default_); }
    void DetachCallback() override { SetOnChange({}); }

    int StoredValue() const override { return static_cast<int>(Get()); }
    int StoredDefault() const override { return static_cast<int>(default_); }
    void LoadStored(int value) override {
        std::lock_guard<std::recursive_mutex> lock(lock_);
        if constexpr (std::is_same_v<T, bool>)
            value_ = value != 0;
        else
            value_ = static_cast<T>(value);
    }

private:
    T value_;
    T previous_;
    const T default_;
    bool applied_ = false;
    mutable std::recursive_mutex lock_;
    Callback onChange_;
    Guard guard_;
};

class GameOptionsBase {
public:
    virtual ~GameOptionsBase() = default;
    virtual void Add(SerializedOptionBase* option) = 0;
    // Each option from the profile (its default when the key is missing), then applied.
    virtual void LoadAll() = 0;
    virtual void SaveAll() = 0;
    virtual void ResetAll() = 0;
};

// Holds the claim on the one registry of the process.
class RegistryClaim {
public:
    RegistryClaim();
    ~RegistryClaim();
    RegistryClaim(const RegistryClaim&) = delete;
    RegistryClaim& operator=(const RegistryClaim&) = delete;
};

template <int N> class GameOptionsImpl : public GameOptionsBase {
public:
    GameOptionsImpl() = default;

    void Add(SerializedOptionBase* option) override {
        if (count_ >= N)
            throw std::length_error("GameOptions: more options than the registry holds");
        options_[count_++] = option;
    }
    void LoadAll() override;
    void SaveAll() override;
    void ResetAll() override {
        for (int i = 0; i < count_; ++i)
            options_[i]->ResetToDefault();
    }

    int Count() const { return count_; }
    SerializedOptionBase* At(int index) const { return options_.at(index); }

private:
    RegistryClaim claim_;
    int count_ = 0;
    std::array<SerializedOptionBase*, N> options_{};
};

// The profile side of LoadAll and SaveAll.
int LoadStoredValue(const SerializedOptionBase& option);
void SaveStoredValue(const SerializedOptionBase& option);

template <int N> void GameOptionsImpl<N>::LoadAll() {
    for (int i = 0; i < count_; ++i) {
        options_[i]->LoadStored(LoadStoredValue(*options_[i]));
        options_[i]->Register();
    }
}

template <int N> void GameOptionsImpl<N>::SaveAll() {
    for (int i = 0; i < count_; ++i)
        SaveStoredValue(*options_[i]);
}

inline constexpr int OptionCount = 38;
using Registry = GameOptionsImpl<OptionCount>;

// The 38 options, in registration order.
struct OptionSet {
    TypedOption<bool> intro{"intro", true};
    TypedOption<bool> prompt{"prompt", true};
    TypedOption<bool> beep{"beep", true};
    TypedOption<bool> blink{"blink", true};
    TypedOption<bool> smooth{"smooth", false};
    TypedOption<ToolBarTypeValue> toolBarType{"toolbartype", ToolBarMedium};
    TypedOption<ToolBarCategoryValue> toolBarCategory{"toolbarcategory", ToolBarAll};
    TypedOption<CursorSizeValue> cursorSize{"cursorsize", CursorStandard};
    TypedOption<bool> outlines{"outlines", true};
    TypedOption<bool> slopes{"slopes", true};
    TypedOption<bool> contours{"contours", false};
    TypedOption<bool> sound{"sound", true};
    TypedOption<bool> music{"music", false};
    TypedOption<bool> back{"back", true};
    TypedOption<bool> save{"save", true};
    TypedOption<bool> last{"last", false};
    TypedOption<ZoomLevel> initial{"initial", Zoom2DOut};
    TypedOption<bool> autoScroll{"auto", true};
    TypedOption<bool> encrypt{"encrypt", false};
    TypedOption<HexInfoPosition> info{"info", HexInfoLeft};
    TypedOption<bool> ask{"ask", false};
    TypedOption<bool> bases{"bases", true};
    TypedOption<bool> flags{"flags", true};
    TypedOption<bool> leaders{"leaders", true};
    TypedOption<bool> carnage{"carnage", true};
    TypedOption<int> contoursColor{"contourscolor", 0};
    TypedOption<int> contoursWidth{"contourswidth", 1};
    TypedOption<Units2DValue> units{"units", UnitsNato};
    TypedOption<bool> altOutline{"altoutline", false};
    TypedOption<bool> highlight{"highlight", false};
    TypedOption<bool> labels{"labels", true};
    TypedOption<bool> altLabels{"alt_labels", false};
    TypedOption<bool> noSave{"nosave", false};
    TypedOption<bool> onMap{"onmap", true};
    TypedOption<bool> colors{"colors", false};
    TypedOption<bool> wheel{"wheel", true};
    TypedOption<bool> drawn{"drawn", false};
    TypedOption<int> rules{"rules", static_cast<int>(OptionalRule::Defaults)};

    // Every option in registration order.
    std::array<SerializedOptionBase*, OptionCount> InOrder();
    // Adds every option to the registry in registration order (callbacks first).
    void AddAll(GameOptionsBase& registry);
};

// The process's options and registry (held in ProcessState).
OptionSet& Options();
Registry& TheRegistry();

} // namespace GameOptions
