#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace hd {

/// Tells whether an owner is still there, without keeping it alive.
class Lifetime {
public:
    /// A lifetime that is already over.
    Lifetime() = default;

    bool isAlive() const { return alive_ && *alive_; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Owner;
    std::shared_ptr<bool> alive_;
};

/// Something that pending work belongs to: its subscriptions, tweens, timers and requests end when it does.
class Owner {
public:
    Owner() { beginLifetime(); }
    virtual ~Owner() { endLifetime(); }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    const Lifetime& lifetime() const { return lifetime_; }
    bool isAlive() const { return lifetime_.isAlive(); }

    /// Wraps a callback so that it does nothing once this owner is gone.
    template <typename Callback>
    auto guard(Callback callback) const {
        return [lifetime = lifetime_, callback = std::move(callback)](auto&&... arguments) mutable
               -> std::enable_if_t<std::is_invocable_v<Callback&, decltype(arguments)...>> {
            if (lifetime.isAlive())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Ends all that is pending and empties the weak handles, ahead of a destruction that has to wait.
    virtual void retire() { endLifetime(); }

protected:
    void beginLifetime() { lifetime_.alive_ = std::make_shared<bool>(true); }
    void endLifetime() { *lifetime_.alive_ = false; }

private:
    Lifetime lifetime_;
};

/// An owner for one stretch of work, such as a round or a visit to a screen, that can be called off and used again.
class Scope final : public Owner {
public:
    /// Silently ends everything that was started in this scope so far.
    void cancel() {
        endLifetime();
        beginLifetime();
    }
};

} // namespace hd
