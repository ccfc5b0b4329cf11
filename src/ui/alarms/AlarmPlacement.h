#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a new alarm window goes while another alarm stands at standing: beside it, to the
// right or left, else below or above it, kept inside available; of these the place that
// covers the least of the standing alarm, the first of them on a tie.
QPoint PlaceBesideStandingAlarm(const QRect &standing, const QSize &size, const QRect &available);
