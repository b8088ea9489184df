#pragma once
// What the symptom screen's continue and close do: save() puts the chosen raw values in the
// stored profile (nothing is stored without one), reports them and asks to close. Owned by its
// coordinator; main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"

#include "Rx/PublishSubject.hpp"

#include <memory>
#include <string>
#include <variant>
#include <vector>

class UserService;

class SymptomViewModel : public AppViewModelProtocol {
public:
    explicit SymptomViewModel(std::shared_ptr<UserService> userService);

    Rx::PublishSubject<std::monostate> closeSubject;
    const std::shared_ptr<UserService> userService;

    // Replaces the profile's symptom list with `list`, sends "selected_symptoms" with it and
    // emits closeSubject once.
    void save(const std::vector<std::string>& list);
};
