/*
 * Creates the marker with user interaction off, so touches skip it.
 */
#include "Charts/MarkerView.hpp"

MarkerView::MarkerView() {
    setUserInteractionEnabled(false);
}
