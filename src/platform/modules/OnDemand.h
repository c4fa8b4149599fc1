#pragma once

namespace modules {

// Pieces of the application kept out of start-up because they pull in
// libraries that the first screen does not need. A piece implements an
// interface that names its library with ON_DEMAND_INTERFACE(<module>) and
// registers its one implementation with a static Registration in the file
// that holds ON_DEMAND_ANCHOR(<module>). Its code is either linked into the
// program (the tests: asking for the piece links its registration in) or
// built as lib<module>.so beside the executable and loaded the first time it
// is asked for.
class OnDemand
{
public:
    // The piece's implementation; null when its code is neither linked in nor
    // loadable (the reason is logged once).
    template<class Interface>
    static Interface *get()
    {
        return static_cast<Interface *>(entry(Interface::ModuleName, Interface::Anchor));
    }

    template<class Interface>
    class Registration
    {
    public:
        explicit Registration(Interface *implementation) { add(Interface::ModuleName, implementation); }
    };

private:
    using Anchor = void (*)();
    static void *entry(const char *name, Anchor anchor);
    static void *find(const char *name);
    static void add(const char *name, void *implementation);
};

} // namespace modules

// In the interface of a piece: its library's name, and the symbol whose use
// links the piece's registration into a program that holds its code (an
// on-demand executable defines it empty, see modules.cmake).
#define ON_DEMAND_INTERFACE(module) \
    static constexpr const char *ModuleName = #module; \
    static constexpr void (*Anchor)() = &::on_demand_anchor_##module;

#define ON_DEMAND_DECLARE_ANCHOR(module) extern "C" void on_demand_anchor_##module();

// In the file of the piece's Registration.
#define ON_DEMAND_ANCHOR(module) \
    extern "C" void on_demand_anchor_##module() {}
