#include "lockstep/physics/step/contact_search.h"

namespace korvalen::lockstep {
namespace {

// Bodies that have not met after this many advances are only grazing past each other.
constexpr int kMaxAdvances = 5;

Contact MakeContact(const Vector3& point, const Separation& separation, bool isTrigger) {
    return {point, separation.normal, Max(-separation.gap, 0), isTrigger};
}

void FindStaticContacts(ActiveBody& active, FoundContacts& contacts) {
    const Vector3& position = active.transform.Position;
    for (Neighbor& neighbor : active.neighbors) {
        const Separation separation = active.SeparationAt(position, *neighbor.collider);
        if (separation.gap > kContactSkin) continue;
        const Vector3 point = position + active.SurfaceOffset(separation.normal);
        const bool isTrigger = neighbor.collider->Data.IsTrigger || active.body.IsTrigger != 0;
        contacts.Add(
            FoundContact{MakeContact(point, separation, isTrigger), &active, nullptr, &neighbor, separation.gap});
    }
}

bool CouldMeet(const ActiveBody& first, const ActiveBody& second, Fixed deltaTime) {
    const auto couldMeetOn = [&](Fixed Vector3::* axis) {
        const Fixed travel = Abs(first.body.Velocity.*axis - second.body.Velocity.*axis) * deltaTime;
        const Fixed distance = Abs(first.transform.Position.*axis - second.transform.Position.*axis);
        return distance <= first.reach.*axis + second.reach.*axis + travel + kContactSkin;
    };
    return couldMeetOn(&Vector3::Z) && couldMeetOn(&Vector3::X) && couldMeetOn(&Vector3::Y);
}

// A sphere knows exactly where it is touched, and a box only roughly.
Vector3 MeetingPoint(const ActiveBody& first, const ActiveBody& second, const Vector3& normal, Fixed seconds) {
    const ActiveBody& judge = second.IsSphere() ? second : first;
    const Vector3 center = judge.transform.Position + judge.body.Velocity * seconds;
    return center + judge.SurfaceOffset(second.IsSphere() ? -normal : normal);
}

// Two boxes meet as if their sides bulged a little, and so glance off each other. Flat sides would let two cars butt
// heads for ever.
Vector3 Rounded(const Vector3& normal, const Vector3& offset) {
    return normal.Y != 0 ? normal : (normal + offset.Flattened().Normalized()).Normalized();
}

// Finds when two bodies first touch by moving one up to the other: a convex body can safely advance by the gap. A
// fast hit thus gets the same normal as a slow one, and nothing passes through anything.
void FindMeeting(ActiveBody& first, ActiveBody& second, Fixed deltaTime, FoundContacts& contacts) {
    const Vector3 travel = (first.body.Velocity - second.body.Velocity) * deltaTime;
    Fixed time = 0;
    for (int advance = 0; advance < kMaxAdvances; ++advance) {
        const Vector3 position = first.transform.Position + travel * time;
        Separation separation = first.SeparationAt(position, second);
        if (separation.gap <= kContactSkin) {
            if (!first.IsSphere() && !second.IsSphere()) {
                separation.normal = Rounded(separation.normal, second.transform.Position - position);
            }
            const Vector3 point = MeetingPoint(first, second, separation.normal, time * deltaTime);
            const bool isTrigger = first.body.IsTrigger != 0 || second.body.IsTrigger != 0;
            const Contact contact = MakeContact(point, separation, isTrigger);
            contacts.Add(FoundContact{contact, &first, &second, nullptr, separation.gap, time});
            return;
        }
        const Fixed closing = Dot(travel, separation.normal);
        if (separation.gap >= closing * (1 - time)) return;
        time += separation.gap / closing;
    }
}

}  // namespace

void FindContacts(ActiveBodies& bodies, Fixed deltaTime, FoundContacts& contacts) {
    for (ActiveBody& active : bodies) FindStaticContacts(active, contacts);
    for (ActiveBody* first = bodies.begin(); first != bodies.end(); ++first) {
        for (ActiveBody* second = first + 1; second != bodies.end(); ++second) {
            if (CouldMeet(*first, *second, deltaTime)) FindMeeting(*first, *second, deltaTime, contacts);
        }
    }
}

}  // namespace korvalen::lockstep
