/*
 * Prints a point's score, date and index on one line, without a line break.
 */
#include "Vitalune/Models/HeartAge/HeartAgePoint.hpp"

#include <ostream>

std::ostream& operator<<(std::ostream& out, const HeartAgePoint& point) {
    return out << "HeartAgePoint{heartScore: " << point.heartScore << ", date: " << point.date
               << ", index: " << point.index << "}";
}
