#pragma once
// Where the blood-pressure entry was opened: the dashboard's card or the history page.

enum class AddBloodPressureSpot { fromMain, fromBloodPressure };
