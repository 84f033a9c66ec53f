!chapter-end

@2 ore_room dusk | ore serious | close
[wait 0.1]
