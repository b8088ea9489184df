// The birthday step's model: the age in whole calendar years from the birth date to now goes into
// the stored profile, keeping its other fields, and closes the step; without a stored profile
// nothing is stored and the step stays.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/SetBirthday/SetBirthdayViewModel.hpp"
#include "Foundation/Shared.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Rx/DisposeBag.hpp"

#include <gtest/gtest.h>

namespace set_birthday_view_model_test {

// Runs the model against a real UserService in a launched process, so a result is read back from
// the stored profile and not from a mock. A subscription on closeSubject counts the closings in
// closes. A case calls accept with a birth date, lets the main run loop go idle, then compares the
// saved fields and the count.
class SetBirthdayViewModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        users = Foundation::makeShared<UserService>();
        model = Foundation::makeShared<SetBirthdayViewModel>(nullptr, users, MediaSourceSettings{});
        model->closeSubject.asObservable()
            .subscribe([this](const std::monostate&) { ++closes; })
            .disposed(bag);
    }
    void TearDown() override {
        // The subscription captures this, so it goes first; model and service follow while the
        // process still runs.
        bag = Rx::DisposeBag();
        model.reset();
        users.reset();
        Foundation::Process::terminate();
    }
    // `years` back from now, then `days` more added.
    static Foundation::Date yearsBack(int years, int days = 0) {
        const auto& calendar = Foundation::Calendar::current();
        // Years are taken off before days are added: yearsBack(17, 1) is a 17th birthday that
        // falls tomorrow, so 16 whole years have passed.
        auto date = *calendar.date(Foundation::Calendar::Component::year, -years, Foundation::Date::now());
        return *calendar.date(Foundation::Calendar::Component::day, days, date);
    }

    std::shared_ptr<UserService> users;
    std::shared_ptr<SetBirthdayViewModel> model;
    int closes = 0;
    Rx::DisposeBag bag;
};

TEST_F(SetBirthdayViewModelTest, TheAgeInWholeYearsIsStoredAndTheStepCloses) {
    VitaluneUser stored;
    stored.gender = Gender::female;
    stored.token = "token";
    ASSERT_TRUE(users->save(stored));
    const struct {
        const char* name;
        Foundation::Date birth;
        int age;
    } cases[] = {{"exactly 16 years back", yearsBack(16), 16},
                 {"a day short of 17 years", yearsBack(17, 1), 16},
                 {"80 years back", yearsBack(80), 80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The count runs on through the cases, so the check is for one more than before.
        const int before = closes;
        model->accept(c.birth);
        Foundation::RunLoop::main().runUntilIdle();
        // The profile saved above serves the whole loop: a later case overwrites the age of the
        // one before, while gender and token must survive each round.
        const auto saved = users->storedUserObject();
        ASSERT_TRUE(saved);
        const VitaluneUser user(*saved);
        EXPECT_EQ(user.age, c.age);
        EXPECT_EQ(user.gender, Gender::female) << "the other fields stay";
        EXPECT_EQ(user.token, "token");
        EXPECT_EQ(closes, before + 1);
    }
}

TEST_F(SetBirthdayViewModelTest, WithoutAStoredProfileNothingIsStoredAndTheStepStays) {
    // No save comes before this call, so the model finds no profile to put an age into.
    model->accept(yearsBack(30));
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_FALSE(users->storedUserObject());
    EXPECT_EQ(closes, 0);
}

} // namespace set_birthday_view_model_test
