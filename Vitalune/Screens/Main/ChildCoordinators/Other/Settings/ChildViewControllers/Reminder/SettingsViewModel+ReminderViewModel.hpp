#pragma once
// The reminder editor's view model: empty, since the editor reads and changes the stored reminder
// record itself through the notification service.

#include "Vitalune/Core/UI/AppViewModel.hpp"

class ReminderViewModel : public AppViewModelProtocol {};
