#pragma once
// The heart-age segmentation records of the data model: for one chronological age and sex, the
// weights of the heart ages found in it. The holders keep one segment per age (13 to 101 for men,
// 13 to 104 for women). Nothing in the app fills or reads them; they are plain records.

#include "Vitalune/Models/Gender.hpp"

#include <vector>

struct HeartAgeSegmentation {
    struct Category {
        int age = 0;     // a heart age, in years
        int density = 0; // its weight within the segment
        bool operator==(const Category&) const = default;
    };

    int age = 0; // the chronological age, in years
    Gender gender = Gender::female;
    std::vector<Category> parameters;

    bool operator==(const HeartAgeSegmentation&) const = default;
};

// The holders' fields, one per age: segrement13, segrement14, ...
#define VITALUNE_SEGMENTS_13_TO_99(FIELD)                                                          \
    FIELD(13) FIELD(14) FIELD(15) FIELD(16) FIELD(17) FIELD(18) FIELD(19) FIELD(20) FIELD(21)      \
    FIELD(22) FIELD(23) FIELD(24) FIELD(25) FIELD(26) FIELD(27) FIELD(28) FIELD(29) FIELD(30)      \
    FIELD(31) FIELD(32) FIELD(33) FIELD(34) FIELD(35) FIELD(36) FIELD(37) FIELD(38) FIELD(39)      \
    FIELD(40) FIELD(41) FIELD(42) FIELD(43) FIELD(44) FIELD(45) FIELD(46) FIELD(47) FIELD(48)      \
    FIELD(49) FIELD(50) FIELD(51) FIELD(52) FIELD(53) FIELD(54) FIELD(55) FIELD(56) FIELD(57)      \
    FIELD(58) FIELD(59) FIELD(60) FIELD(61) FIELD(62) FIELD(63) FIELD(64) FIELD(65) FIELD(66)      \
    FIELD(67) FIELD(68) FIELD(69) FIELD(70) FIELD(71) FIELD(72) FIELD(73) FIELD(74) FIELD(75)      \
    FIELD(76) FIELD(77) FIELD(78) FIELD(79) FIELD(80) FIELD(81) FIELD(82) FIELD(83) FIELD(84)      \
    FIELD(85) FIELD(86) FIELD(87) FIELD(88) FIELD(89) FIELD(90) FIELD(91) FIELD(92) FIELD(93)      \
    FIELD(94) FIELD(95) FIELD(96) FIELD(97) FIELD(98) FIELD(99)
#define VITALUNE_SEGMENT_FIELD(age) HeartAgeSegmentation segrement##age;

class HeartAgeSegmentationGenerator {
public:
    class MaleMaker {
    public:
        VITALUNE_SEGMENTS_13_TO_99(VITALUNE_SEGMENT_FIELD)
        VITALUNE_SEGMENT_FIELD(100) VITALUNE_SEGMENT_FIELD(101)
    };
    class FemaleMaker {
    public:
        VITALUNE_SEGMENTS_13_TO_99(VITALUNE_SEGMENT_FIELD)
        VITALUNE_SEGMENT_FIELD(100) VITALUNE_SEGMENT_FIELD(101) VITALUNE_SEGMENT_FIELD(102)
        VITALUNE_SEGMENT_FIELD(103) VITALUNE_SEGMENT_FIELD(104)
    };
};

#undef VITALUNE_SEGMENT_FIELD
#undef VITALUNE_SEGMENTS_13_TO_99
