!chapter-end

@2 black
[wait 0.1]
