@1 izakaya_front night | ore neutral
[wait 0.5] [music 8]
@2 | ore worried
ore: 仕事、おつかれ。\n……左足、痛いんじゃないか？\n俺の話より先に、どこか座ろう。
@3 | gal surprised | close pan-left
gal: ……は？　なんでわかんの。\n店長にもバレてないのに。
@4 | ore wry scratch
ore: いま、段差を右から下りたから。\nきのうは、左からだった。
@5 | gal fluster cover | close pan-left
gal: き、きも。見すぎだし。\n足見るのは、ウチの係なんだけど。\n見られる側とか、やったことないし……。
@6 | gal shy | face
次の悪口を待ったが、来なかった。\n口が二回あいて、二回とも閉じた。
@7 | gal shy scratch left | ore smile right
毎晩、百人ぶんの靴をそろえる人だ。\nその人の足もとは、誰も見ていなかったらしい。
[gauge gal]
-> 309
