#pragma once
// The pink "Continue" button of the personalised onboarding and the quiz: white semibold title,
// rounded corners, a press that shrinks it a little. Main queue only.

class BouncingButton;

void styleContinueButton(BouncingButton& button);
