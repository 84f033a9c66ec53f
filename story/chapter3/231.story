@1 kano_room night drawn | kano evasive home | door_chain
[wait 0.5] [music 10]
@2 doorway night | ore worried hold jelly | close
[tap]
ore: 風邪だっていうから、これ、ゼリー。\n……顔、赤いな。息も切れてる。
@3 kano_room night drawn | kano wry home | close | door_chain
kano: ね、熱のせいだよ。夕方からずっと寝てて、\nいまのチャイムで、はじめて起きたの。\n……ほんとだよ？
@4 | kano evasive home | close tilt | door_chain | focus
[timed 0]
* 起こして\nごめん -> 211
* さっき電話\nくれたよな [hit] -> 212
timeout -> 230
