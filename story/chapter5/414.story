@1 cinema film audience | kano date neutral left | ore think right | cinema_seats
[wait 0.5] [music 18]
@2 | kano date surprised left | ore doubt right | cinema_seats
ore: ……いま、どこかで\nブーッて鳴らなかった？
@4 | kano date evasive | face
[wait 0.5]
@5 | kano date wry clasp left | ore neutral right | cinema_seats
kano: おなかかな。……のど、かわいちゃった。\n飲み物、買ってくるね。\nスマホ、席に置いとくから見てて。
@6 | kano date away tote back far-left | ore worried right | cinema_seats
[tap]
[fade]
@7 cinema film | film
[tap]
[fade]
@8 cinema film audience | ore worried right | cinema_seats
[tap]
ore: ……もう十分はたつぞ。\n売店、扉のすぐ外だったよな。
スマホは置いて、かばんは持っていった。\nふつうは、逆じゃないだろうか。
@9 cinema film | film clues
スクリーンでは犯人が、\n八つ目の落とし物をしている。\n探偵は、それをまたいだ。
@10 cinema film audience | ore sigh cover | close
ore: ふぁ……。\nまずい。こんなときに。
@11 | ore closed right | cinema_seats | think
ゆうべは、箱の話をどう切りだすか考えて、\nほとんど眠れていない。\n暗くて、暖かくて、椅子はやわらかい。\n目を閉じれば、誓いは守れる。
@12 | ore serious | close
立てば、たぶん何かを見る。\n通路側の席は空いていて、\n俺をさえぎるものは、何もない。
[turning-point]
* 様子を\n見に行く -> 426
* 信じて\n目を閉じる -> 415
