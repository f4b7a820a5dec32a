#pragma once
// Outlines of the small symbols several pictures use, each filling the box it
// is given: a camera, a padlock, a tick, a shield, a leaf, a snowflake.

#include <QPainterPath>
#include <QRectF>

namespace stampora::art {

// A camera body with its lens cut out as a ring and a viewfinder hump.
QPainterPath CameraPath(const QRectF& box);

// A padlock: shackle and body, the keyhole cut out.
QPainterPath PadlockPath(const QRectF& box);

// A tick as a thick open stroke's outline.
QPainterPath TickPath(const QRectF& box, double thickness);

// A heraldic shield: flat top, curved sides meeting in a point.
QPainterPath ShieldPath(const QRectF& box);

// A leaf: two arcs meeting in points at the top right and bottom left.
QPainterPath LeafPath(const QRectF& box);

// A six-armed snowflake with branches, as one outline.
QPainterPath SnowflakePath(QPointF centre, double radius, double armWidth);

// A camera's iris of `blades` blades around an open hole.
QPainterPath AperturePath(QPointF centre, double radius, int blades);

}  // namespace stampora::art
