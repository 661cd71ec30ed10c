/*
 * Maps scene names to the functions that build them, and answers an unknown name with a setup that
 * carries an error text.
 */
#include "app/SceneRegistry.h"

namespace rummy {

void SceneRegistry::add(const QString& name, SceneFunction function)
{
    // Adding a name again replaces its earlier function.
    m_scenes[name] = std::move(function);
}

bool SceneRegistry::contains(const QString& name) const
{
    return m_scenes.count(name) > 0;
}

QStringList SceneRegistry::names() const
{
    QStringList names;
    for (const auto& [name, function] : m_scenes)
        names << name;
    return names;
}

SceneSetup SceneRegistry::build(const QString& name, SceneContext& context) const
{
    const auto it = m_scenes.find(name);
    if (it == m_scenes.end()) {
        SceneSetup failed;
        // The map keeps names sorted, so the list reads alphabetically.
        failed.error = QStringLiteral("Unknown scene \"%1\"; known scenes: %2").arg(name, names().join(QStringLiteral(", ")));
        return failed;
    }
    return it->second(context);
}

} // namespace rummy
