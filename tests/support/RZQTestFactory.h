#ifndef RZQTestFactory_H
#define RZQTestFactory_H

#include <functional>
#include <string>

#include "VGTGeoFactory.h"
#include "VGTSoftwareConfiguration.h"

class VGTGeometry;

// A factory for one test: made at construction, closed at destruction.
class RZQTestFactory
{
public:
  explicit RZQTestFactory(double tolerance = 0.001) : m_factory(VGTCreateYDNContainer(tolerance)) {}
  ~RZQTestFactory() { VGTCloseYDNContainer(m_factory); }
  RZQTestFactory(const RZQTestFactory&) = delete;
  RZQTestFactory& operator=(const RZQTestFactory&) = delete;

  VGTGeoFactory* operator->() const { return m_factory; }
  operator VGTGeoFactory*() const { return m_factory; }

private:
  VGTGeoFactory* m_factory;
};

// A software configuration for one test: made at construction, released at
// destruction.
class RZQTestConfiguration
{
public:
  RZQTestConfiguration() : m_config(VGTCreateSoftwareConfiguration()) {}
  ~RZQTestConfiguration() { m_config->Release(); }
  RZQTestConfiguration(const RZQTestConfiguration&) = delete;
  RZQTestConfiguration& operator=(const RZQTestConfiguration&) = delete;

  operator VGTSoftwareConfiguration*() const { return m_config; }

private:
  VGTSoftwareConfiguration* m_config;
};

// Runs the body and catches the modeler error it raises, releasing it: the
// name of the error's kind ("VGTGeometryError", ...), or empty when it raised
// none. Other exceptions pass on.
std::string RZQTestModelerErrorKind(const std::function<void()>& body);

// Whether the object lies in the factory (false for null).
bool RZQTestInFactory(VGTGeometry* object, VGTGeoFactory* factory);

#endif
