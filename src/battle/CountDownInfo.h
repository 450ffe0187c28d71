#pragma once

/// A countdown in seconds of game time.
class CountDownInfo {
public:
    explicit CountDownInfo(float timeCountDown) : timeCountDown(timeCountDown) {}
    float timeCountDown;
};
