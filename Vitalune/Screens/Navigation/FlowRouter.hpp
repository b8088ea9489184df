#pragma once
// The router the application installs in the container, whose navigator is the FlowNavigator:
// those who make a container include this alone, not the navigator's routes. Main queue only.

#include <memory>

class Dependencies;
class Router;

// A new router whose navigator is a FlowNavigator over `dependencies` (held weakly).
[[nodiscard]] std::shared_ptr<Router> makeFlowRouter(const std::shared_ptr<Dependencies>& dependencies);
