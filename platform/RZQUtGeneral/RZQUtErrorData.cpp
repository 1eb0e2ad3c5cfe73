/*
 * Keeps a copy of an error's severity, key and catalog beside a counted reference to the error
 * itself. Set adopts the reference it is given, while copying a record adds one of its own.
 */
#include "RZQUtErrorData.h"

RZQUtErrorData::RZQUtErrorData(VGTError* error)
{
  Set(error);
}

RZQUtErrorData::RZQUtErrorData(const RZQUtErrorData& other)
  : m_error(other.m_error), m_severity(other.m_severity), m_key(other.m_key), m_catalog(other.m_catalog)
{
  if (m_error)
    m_error->AddRef();
}

RZQUtErrorData& RZQUtErrorData::operator=(const RZQUtErrorData& other)
{
  if (this == &other)
    return *this;
  if (other.m_error)
    other.m_error->AddRef();
  Flush(m_error);
  m_error = other.m_error;
  m_severity = other.m_severity;
  m_key = other.m_key;
  m_catalog = other.m_catalog;
  return *this;
}

RZQUtErrorData::~RZQUtErrorData()
{
  Flush(m_error);
}

void RZQUtErrorData::Reset()
{
  Flush(m_error);
  m_error = nullptr;
  m_severity = 0;
  m_key = VGTString();
  m_catalog = VGTString();
}

void RZQUtErrorData::Set(VGTError* error)
{
  if (error == m_error && error)
  {
    // The record already holds this error: the reference handed over is one
    // too many.
    error->Release();
    return;
  }
  // Clearing comes before the null test, so a null error leaves an empty record and nothing set by
  // hand survives.
  Reset();
  if (!error)
    return;
  m_error = error;
  m_severity = error->GetSeverity();
  m_key = error->GetMessageKey();
  m_catalog = error->GetCatalogName();
}

VGTUnicodeString RZQUtErrorData::GetNLSMessage() const
{
  // A held error speaks for itself: a key or catalog changed through the setters shows only in a
  // record without one.
  if (m_error)
    return m_error->GetNLSMessage();
  if (m_key.IsEmpty())
    return VGTUnicodeString();
  if (m_catalog.IsEmpty())
    return VGTUnicodeString(m_key);
  return VGTUnicodeString(m_catalog + VGTString(": ") + m_key);
}
