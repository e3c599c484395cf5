#include "PictureDecoder.h"

#include <objbase.h>
#include <wincodec.h>

#include <stdexcept>

#include "ResourceErrors.h"

namespace {

// Owns one reference to a COM object.
template <class Interface>
class ComRef {
  public:
    ComRef() = default;
    ~ComRef() {
        if (object_ != nullptr) object_->Release();
    }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;

    Interface* operator->() const { return object_; }
    Interface* Get() const { return object_; }
    Interface** Out() { return &object_; }

  private:
    Interface* object_ = nullptr;
};

const GUID& ContainerOf(PictureFormat format) {
    switch (format) {
        case PictureFormat::Gif:
            return GUID_ContainerFormatGif;
        case PictureFormat::Png:
            return GUID_ContainerFormatPng;
        case PictureFormat::Jpeg:
            break;
    }
    return GUID_ContainerFormatJpeg;
}

// Each step of the decoding reports failure the same way: the data cannot be decoded.
void Check(HRESULT result, const std::string& resourceName) {
    if (FAILED(result)) throw PictureDataError(resourceName);
}

IWICImagingFactory& ImagingFactory() {
    // The user-interface thread is the only one; COM stays initialised on it for the whole run
    // (S_FALSE when the entry has done so already).
    static IWICImagingFactory* factory = [] {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        IWICImagingFactory* made = nullptr;
        CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                         IID_IWICImagingFactory, reinterpret_cast<void**>(&made));
        return made;
    }();
    if (factory == nullptr) throw std::runtime_error("The Windows Imaging Component is missing");
    return *factory;
}

}  // namespace

Bitmap DecodePicture(std::span<const std::byte> data, PictureFormat format,
                     const std::string& resourceName) {
    IWICImagingFactory& factory = ImagingFactory();
    ComRef<IWICStream> stream;
    Check(factory.CreateStream(stream.Out()), resourceName);
    // The stream reads the caller's bytes in place; WIC does not write to them.
    BYTE* bytes = reinterpret_cast<BYTE*>(const_cast<std::byte*>(data.data()));
    Check(stream->InitializeFromMemory(bytes, static_cast<DWORD>(data.size())), resourceName);

    ComRef<IWICBitmapDecoder> decoder;
    Check(factory.CreateDecoder(ContainerOf(format), nullptr, decoder.Out()), resourceName);
    Check(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand), resourceName);
    ComRef<IWICBitmapFrameDecode> frame;
    Check(decoder->GetFrame(0, frame.Out()), resourceName);

    // Premultiplied alpha, as AlphaBlend wants it; opaque pictures come out unchanged.
    ComRef<IWICFormatConverter> converter;
    Check(factory.CreateFormatConverter(converter.Out()), resourceName);
    Check(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone,
                                nullptr, 0.0, WICBitmapPaletteTypeCustom),
          resourceName);
    UINT width = 0, height = 0;
    Check(converter->GetSize(&width, &height), resourceName);
    if (width == 0 || height == 0) throw PictureDataError(resourceName);

    Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
    const UINT stride = width * 4;
    // The pixels are decoded here, so damage inside the compressed data fails here too.
    Check(converter->CopyPixels(nullptr, stride, stride * height, bitmap.Bits()), resourceName);
    return bitmap;
}
