// A flying card bound to its C++ flight: scene position, scale, picture.
import QtQuick
import Rummy.Common

CardImage {
    property QtObject flight: null
    width: 70
    height: 98
    visible: flight ? flight.visible : false
    x: flight ? flight.position.x - width / 2 : 0
    y: flight ? flight.position.y - height / 2 : 0
    scale: flight ? flight.scale : 1
    source: flight ? flight.sprite : ""
}
