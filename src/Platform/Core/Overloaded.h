#pragma once

// One visitor of a std::variant made of several lambdas, one per alternative (or a generic one
// for the rest):
//
//     std::visit(Overloaded { [](const A& a) { ... }, [](const auto& other) { ... } }, value);
template<class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template<class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;
