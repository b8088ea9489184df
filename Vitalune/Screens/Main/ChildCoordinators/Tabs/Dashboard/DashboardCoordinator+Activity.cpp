#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardCoordinator.hpp"

void DashboardCoordinator::bindActivityRoutes() {}
