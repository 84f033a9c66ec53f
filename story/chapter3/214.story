@1 kano_room night drawn | kano shock home | close | door_chain
[wait 0.5] [music 10]
@2 | kano pout home | door_chain
kano: ……いま消したの。心の中で。\nううん、リモコンで。\nとにかく、ここにはわたしだけ。
@3 | kano shock home | close tilt | door_chain | shock
どすん。\n「わたしだけ」の背後で、何かが着地した。 [effect SE_DON1]
@4 | kano dark home | close | door_chain
kano: 本だよ。\n積んでた本が、くずれたの。
@5 doorway night | ore doubt | close
ore: いまの音、五キロはあったな。
@6 kano_room night drawn | kano evasive home x=100 | medium pan-left | door_chain
かり、かり、かり。\n肩ごしの押し入れで、その本が、\n内側から戸を引っかいている。
@7 | kano fluster fists home | door_chain
kano: 辞書だもん。落ちたら、それでおしまい。\nうちに動くものなんて、ひとつもないよ。
@8 doorway night | ore serious | face | focus
[timed 2]
* 本は\n積むなよ -> 215
* その辞書\nまだ動いてる [hit] -> 216
timeout -> 230
