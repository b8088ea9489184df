#pragma once
// How the status bar draws its content: the default (dark content over a light appearance, light
// content over a dark one), light content or dark content.

enum class UIStatusBarStyle { default_, lightContent, darkContent };
