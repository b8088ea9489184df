/*
 * Compares, converts and prints rational times, sorting out the indefinite and invalid ones before
 * any arithmetic touches the timescale.
 */
#include "CoreMedia/CMTime.hpp"

#include <cmath>
#include <limits>
#include <ostream>

bool CMTime::operator==(const CMTime& other) const {
    // Tested first because isValid also accepts indefinite times, whose zero timescale would make
    // the products below meaningless.
    if (indefinite || other.indefinite) return indefinite == other.indefinite;
    if (!isValid() || !other.isValid()) return isValid() == other.isValid();
    // Cross-multiplying avoids rounding: 1/30 equals 2/60 as 1 * 60 == 2 * 30. The 128-bit type
    // holds any 64 by 32 bit product.
    return static_cast<__int128>(value) * other.timescale ==
           static_cast<__int128>(other.value) * timescale;
}

CMTime CMTimeMake(CMTimeValue value, CMTimeScale timescale) {
    return {value, timescale};
}

CMTime CMTimeMakeWithSeconds(double seconds, CMTimeScale preferredTimescale) {
    if (!std::isfinite(seconds) || preferredTimescale <= 0) return kCMTimeInvalid;
    // 0.5 seconds at a timescale of 30 becomes 15/30.
    return {static_cast<CMTimeValue>(std::llround(seconds * preferredTimescale)),
            preferredTimescale};
}

double CMTimeGetSeconds(CMTime time) {
    if (!time.isValid() || time.indefinite) return std::numeric_limits<double>::quiet_NaN();
    return static_cast<double>(time.value) / time.timescale;
}

std::ostream& operator<<(std::ostream& out, const CMTime& time) {
    if (time.indefinite) return out << "CMTime(indefinite)";
    if (!time.isValid()) return out << "CMTime(invalid)";
    return out << "CMTime(" << time.value << "/" << time.timescale << ")";
}
