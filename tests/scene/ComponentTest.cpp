/*
 * Pins down how components hold attribute values: own values over defaults shared by a kind,
 * copies that stay independent, and groups that answer through one current child. Components are
 * made directly, from JSON or from a binary stream. The JSON path fills a record that is bound to
 * a live node, so a test can tell whether a value reached the component, the node or both. A
 * binary test writes its whole stream first and has to rewind it before it reads.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <set>
#include <string_view>

#include "engine/files/Json.h"
#include "scene/components/AttributeTable.h"
#include "scene/components/ComponentKinds.h"
#include "scene/components/Defaults.h"
#include "scene/core/JXAData.h"
#include "scene/core/JXANodeData.h"

namespace quorrix::JXANIM {
namespace {

class Component : public testing::Test {
protected:
    JXAComponent* read(std::string_view components, enComponentType wanted) {
        JsonDocument document;
        EXPECT_TRUE(json::parse(components, document));
        JXAComponent::JsonToComponents(document, &record_);
        return record_.component(wanted);
    }

    static void writeInts(JXAData& data, std::initializer_list<int> numbers) {
        for (const int number : numbers) data.writeInt(number);
    }

    // Attribute id and value type come first, the payload last. Nothing separates the fields, so
    // one integer too few would shift whatever is read after it.
    static void writeIntEntry(JXAData& data, Attr id, int payload) {
        writeInts(data, {static_cast<int>(id), static_cast<int>(enValueType::Int), 1, -1, -1});
        data.writeString("");
        data.writeString("");
        writeInts(data, {0, -1, payload});
    }

    // Has to stay above record_: members are initialised in the order of their declaration, and
    // record_ is built from this node.
    const Ptr<Node> node_ = make<Node>();
    JXANodeData record_{nullptr, node_};
};

TEST_F(Component, EveryKindIsMadeCopiedNamedAndOwnsItsAttributesAlone) {
    // RichText is taken as the highest number; a kind numbered above it would go unchecked.
    for (int number = 1; number <= static_cast<int>(enComponentType::RichText); ++number) {
        const auto type = static_cast<enComponentType>(number);
        SCOPED_TRACE(number);
        if (type != enComponentType::Group) EXPECT_EQ(componentTypeNamed(componentTypeName(type)), type);
        const auto component = JXAComponent::createComponetByType(type, nullptr);
        // Compares two truths, so Animation has to yield null and the other kinds must not.
        ASSERT_EQ(component == nullptr, type == enComponentType::Animation);
        if (!component) continue;

        const auto twin = component->copy(nullptr);
        EXPECT_EQ(twin->type(), type);
        EXPECT_EQ(dynamic_cast<JXAGroupComponent*>(twin.get()) != nullptr, isGroup(type));
        std::set<std::string_view> names;
        for (const AttributeInfo& attribute : attributesOf(type)) {
            // Compares addresses: the lookup has to return this very row, so an id that is listed
            // under two kinds fails here.
            EXPECT_EQ(findAttribute(attribute.id), &attribute);
            EXPECT_TRUE(names.insert(attribute.name).second) << attribute.name;
            const bool listed = attribute.presence == AttributeInfo::Presence::Always;
            EXPECT_EQ(twin->entry(attribute.id) != nullptr, listed) << attribute.name;
            EXPECT_EQ(twin->value(attribute.id) != nullptr, listed) << attribute.name;
        }
    }
}

TEST_F(Component, DefaultsAppearWithTheFirstComponentOfTheirKindAndAreNeverReplaced) {
    EXPECT_FALSE(defaultValueByAttribute(Attr::CameraName));
    JXACameraComponent camera(nullptr);
    // The camera component above has to exist first, since making it is what brings in the default
    // "User". Neither this call nor the DefaultOnly one may then replace it.
    setDefaultValueByAttribute(Attr::CameraName, JXAString("Other"), nullptr);
    camera.addValue(Attr::CameraName, JXAString("Other"), JXAComponent::AddMode::DefaultOnly);
    EXPECT_EQ(camera.value(Attr::CameraName)->stringValue(), "User");
}

TEST_F(Component, SettingAValueLeavesTheSharedDefaultAlone) {
    JXANodeComponent changed(nullptr);
    changed.setValue(Attr::Opacity, JXAInt(10));
    const auto twin = changed.copy(nullptr);
    changed.setValue(Attr::Opacity, JXAInt(20));
    node_->setVisible(false);
    // Reads the node's opacity of 255 over the 20, and its hidden state as well. The fresh
    // component below still finds Visible true, so the reading went into the component's own
    // values and not into the shared default.
    changed.updateAttributeFromNode(node_);

    EXPECT_EQ(twin->value(Attr::Opacity)->intValue(), 10);
    EXPECT_EQ(changed.value(Attr::Opacity)->intValue(), 255) << "read back from the node";
    EXPECT_TRUE(JXANodeComponent(nullptr).value(Attr::Visible)->boolValue());
}

TEST_F(Component, AddValueKeepsOrAppliesAsAsked) {
    JXAComponent& component = *record_.component(enComponentType::Node);
    component.addValue(Attr::Tag, JXAInt(4), JXAComponent::AddMode::KeepCopy);
    EXPECT_EQ(component.value(Attr::Tag)->intValue(), 4);
    EXPECT_NE(node_->getTag(), 4);

    // The argument is the component's own stored value, 4. It has to reach the node before the
    // component's value goes back to 0.
    component.addValue(Attr::Tag, *component.value(Attr::Tag), JXAComponent::AddMode::ApplyToNode);
    EXPECT_EQ(component.value(Attr::Tag)->intValue(), 0);
    EXPECT_EQ(node_->getTag(), 4);

    component.removeValue(Attr::Tag);
    EXPECT_FALSE(component.entry(Attr::Tag));
}

TEST_F(Component, JsonSetsOwnValuesAndSkipsWhatItCannotRead) {
    // Attribute keys are read by their leading number, so " 13th" means 13 and its 2 replaces the
    // 1. "144" brings no "v", which leaves Opacity at its default 255. "x" counts as number 0 and
    // leaves an entry without a value.
    const JXAComponent* node = read(R"({"animation": {}, "nonsense": {}, "label": 7, "node": {
        "13": {"t":2,"v":[1]}, " 13th": {"t":2,"v":[2]}, "144": {"t":2}, "5000": {"t":2,"v":[3]}, "x": null}})",
                                    enComponentType::Node);
    EXPECT_FALSE(record_.isExistComponent(enComponentType::Animation));
    EXPECT_EQ(node->value(Attr::ZOrder)->intValue(), 2);
    EXPECT_EQ(node->value(Attr::Opacity)->intValue(), 255);
    EXPECT_EQ(node->value(Attr{5000})->intValue(), 3);
    EXPECT_TRUE(node->entry(Attr{0}));
    EXPECT_FALSE(node->value(Attr{0}));
}

TEST_F(Component, AJointGroupAnswersThroughItsCurrentChild) {
    // The middle element is a list and not an object, so it makes no child and the group ends up
    // with two.
    const char* joints = R"({"b2motorjoint": [{"164": {"t":1,"v":[1]}}, [[{}]], {"164": {"t":1,"v":[2]}}]})";
    const auto twin = read(joints, enComponentType::MotorJoint)->copy(nullptr);
    auto& group = static_cast<JXAGroupComponent&>(*twin);
    const auto force = [&group] { return group.value(Attr::MotorMaxForce)->floatValue(); };
    ASSERT_EQ(group.children().size(), 2u);
    EXPECT_EQ(group.pass(), 1);
    EXPECT_EQ(group.getComponent(1)->parentGroup(), &group);
    EXPECT_EQ(force(), 1);

    // An index past the end settles on the last child: 5 becomes 1, whose force is 2.
    group.setCurrent(5);
    EXPECT_EQ(force(), 2);
    group.setValue(Attr::MotorMaxForce, JXAFloat(3));
    EXPECT_EQ(group.getComponent(1)->value(Attr::MotorMaxForce)->floatValue(), 3);

    // The remaining child moves down to index 0 while the current index stays 1, so the group
    // falls back to 0. Once that child is gone too, setCurrent(0) has nothing to choose and gives
    // -1.
    group.removeComponent(0);
    EXPECT_EQ(force(), 0) << "the current index names no child now";
    group.removeComponent(0);
    group.setCurrent(0);
    EXPECT_EQ(group.current(), -1);
}

TEST_F(Component, TheBinaryReaderGetsPastAKindThatItDoesNotMake) {
    JXAData data;
    // Kind 99 with one attribute. The reader makes nothing of it but still has to consume the
    // entry, or the joint after it would be read from the wrong place.
    writeInts(data, {99, 1});
    writeIntEntry(data, Attr::Tag, 1);
    // A group writes its attribute count and then its child count: no attributes and one child
    // here. The child is a joint group itself, so its single entry is followed by a child count of
    // 0.
    writeInts(data, {static_cast<int>(enComponentType::MotorJoint), 0, 1});
    writeInts(data, {static_cast<int>(enComponentType::MotorJoint), 1});
    writeIntEntry(data, Attr::MotorMaxForce, 8);
    writeInts(data, {0});
    data.resetPosition();

    EXPECT_FALSE(JXAComponent::createFromData(data, &record_));
    const auto joints = JXAComponent::createFromData(data, &record_);
    ASSERT_TRUE(joints);
    EXPECT_EQ(joints->value(Attr::MotorMaxForce)->intValue(), 8);
    EXPECT_EQ(data.remaining(), 0);
}

TEST_F(Component, BadCountsAndEndlessGroupsFailTheStream) {
    JXAData negative, oversized, endless;
    writeInts(negative, {static_cast<int>(enComponentType::Node), -1});
    writeInts(oversized, {static_cast<int>(enComponentType::Group), 0, 1'000'000'000});
    // Each group announces one child, which nests them 100,000 deep; a reader that followed them
    // all by recursion could exhaust the stack.
    for (int depth = 0; depth < 100'000; ++depth) writeInts(endless, {static_cast<int>(enComponentType::Group), 0, 1});

    for (JXAData* data : {&negative, &oversized, &endless}) {
        data->resetPosition();
        EXPECT_FALSE(JXAComponent::createFromData(*data, &record_));
        // A null result alone is not enough, as a kind that is merely skipped gives null too. The
        // failed state is what tells a broken stream from one that can be read on.
        EXPECT_TRUE(data->failed());
    }
}

}  // namespace
}  // namespace quorrix::JXANIM
