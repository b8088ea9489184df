#pragma once
// Where the symptoms flow was started from; carried by the symptoms flow's closing event.

enum class SymptomSpot { afterMeasurement, onboarding, dashboard };
